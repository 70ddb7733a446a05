# quorinth_library(NAME FOLDER DEPENDENCIES...)
# Builds every .cpp of FOLDER (and its .h for moc) into a static library. A folder that has no
# sources yet makes no library, so the tree builds while it grows.
function(quorinth_library name folder)
    file(GLOB sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        return()
    endif()
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    set(dependencies "")
    foreach(dependency IN LISTS ARGN)
        if(TARGET ${dependency} OR dependency MATCHES "::")
            list(APPEND dependencies ${dependency})
        endif()
    endforeach()
    target_link_libraries(${name} PUBLIC ${dependencies})
    set_property(GLOBAL APPEND PROPERTY QUORINTH_LIBRARIES ${name})
endfunction()

# quorinth_tests(FOLDER): one test program per tests/FOLDER/*Test.cpp, linked with every library,
# so a broken test file stops only its own program.
function(quorinth_tests folder)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    string(REPLACE "/" "_" prefix ${folder})
    foreach(test_source IN LISTS test_sources)
        get_filename_component(test_name ${test_source} NAME_WE)
        set(target ${prefix}_${test_name})
        add_executable(${target} ${test_source} ${support_sources})
        target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${target} PRIVATE ${QUORINTH_ALL_LIBRARIES} GTest::gmock)
        target_compile_definitions(${target} PRIVATE QUORINTH_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
        gtest_discover_tests(${target}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endforeach()
endfunction()

# The libraries built so far, the highest folder first, for linking programs.
function(quorinth_all_libraries out)
    get_property(libraries GLOBAL PROPERTY QUORINTH_LIBRARIES)
    list(REVERSE libraries)
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()
