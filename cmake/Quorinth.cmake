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
    target_precompile_headers(${name} PRIVATE <QtWidgets>)
    # A header added later must make moc look again, or its class links without its meta-object.
    set_property(TARGET ${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${headers})
    set_property(GLOBAL APPEND PROPERTY QUORINTH_LIBRARIES ${name})
endfunction()

# quorinth_test_support(): the code every test program shares (tests/support), compiled once,
# with a precompiled header of the Qt and GoogleTest headers that the test programs reuse.
function(quorinth_test_support)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    add_library(quorinth_test_support STATIC ${support_sources})
    target_include_directories(quorinth_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(quorinth_test_support PUBLIC ${QUORINTH_ALL_LIBRARIES} GTest::gmock)
    target_compile_definitions(quorinth_test_support PUBLIC
        QUORINTH_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
    target_precompile_headers(quorinth_test_support PUBLIC
        <QtWidgets> <gmock/gmock.h> <gtest/gtest.h>)
endfunction()

# quorinth_tests(FOLDER): one test program per tests/FOLDER/*Test.cpp, linked with every library,
# so a broken test file stops only its own program.
function(quorinth_tests folder)
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
    string(REPLACE "/" "_" prefix ${folder})
    foreach(test_source IN LISTS test_sources)
        get_filename_component(test_name ${test_source} NAME_WE)
        set(target ${prefix}_${test_name})
        add_executable(${target} ${test_source})
        target_link_libraries(${target} PRIVATE quorinth_test_support)
        target_precompile_headers(${target} REUSE_FROM quorinth_test_support)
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
