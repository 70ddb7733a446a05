# How Quorinth's libraries and test programs are made. Each source folder is one static library and
# each tests/ folder one test program, so the build grows by folders, not by files.

# The Qt modules a widget library may use.
set(QUORINTH_WIDGET_MODULES Qt6::Widgets Qt6::Charts Qt6::PrintSupport Qt6::Network Qt6::Svg)

# quorinth_precompiled_header(NAME HEADERS LIBRARIES...): the object library NAME, which builds a
# precompiled header of the HEADERS (a list) with the LIBRARIES' include folders, once, for other
# targets to reuse.
function(quorinth_precompiled_header name headers)
    set(source ${CMAKE_BINARY_DIR}/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The unit that builds the precompiled header ${name}.\n")
    add_library(${name} OBJECT ${source})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF)
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

# quorinth_test_code(TARGET): TARGET is test code. In the sanitized build it keeps
# AddressSanitizer but leaves out UndefinedBehaviorSanitizer's checks, which the program's own
# libraries (what the tests are there to check) keep. In the test programs' large units those
# checks cost a third of the units' build time, while the tests run no faster with them left out.
function(quorinth_test_code target)
    if(QUORINTH_SANITIZE)
        target_compile_options(${target} PRIVATE -fno-sanitize=undefined)
    endif()
endfunction()

# quorinth_widgets_pch(): the precompiled headers of widget code. quorinth_pch holds the Qt headers
# most units use, for every widget library and benchmark; quorinth_test_pch holds the same and
# GoogleTest, for the test programs. Every unit loads its whole precompiled header, and in the
# sanitized build the loading is most of a small unit's cost, so neither holds all of Qt Widgets
# (loading it costs more than parsing the few other headers a unit needs) and the libraries' does
# not carry GoogleTest.
function(quorinth_widgets_pch)
    set(headers
        <QAction> <QApplication> <QColor> <QFont> <QFrame> <QHash> <QImage> <QLabel> <QLineEdit>
        <QList> <QMap> <QMdiArea> <QMdiSubWindow> <QMouseEvent> <QObject> <QPainter> <QPointer>
        <QPushButton> <QString> <QStringList> <QTimer> <QWidget>
        <algorithm> <array> <cmath> <cstdint> <functional> <optional> <vector>)
    quorinth_precompiled_header(quorinth_pch "${headers}" ${QUORINTH_WIDGET_MODULES})
    if(TARGET GTest::gmock)
        # A precompiled header serves only units compiled with the same definitions, so every
        # unit gets GoogleTest's.
        get_target_property(definitions GTest::gtest INTERFACE_COMPILE_DEFINITIONS)
        get_target_property(options GTest::gtest INTERFACE_COMPILE_OPTIONS)
        if(definitions)
            add_compile_definitions(${definitions})
        endif()
        if(options)
            add_compile_options(${options})
        endif()
        quorinth_precompiled_header(quorinth_test_pch "${headers};<gmock/gmock.h>;<gtest/gtest.h>"
            ${QUORINTH_WIDGET_MODULES} GTest::gmock)
        quorinth_test_code(quorinth_test_pch)
    endif()
endfunction()

# quorinth_add_library(NAME FOLDER DEPENDENCIES...): the part the two kinds of library share: a
# static library of the .cpp and .h files of FOLDER (not of its subfolders). Returns without a
# library when FOLDER has no .cpp yet, so the tree builds while it grows; a dependency that does
# not exist yet is skipped for the same reason.
function(quorinth_add_library name folder)
    file(GLOB files CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/${folder}/*.h)
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
    if(NOT sources)
        return()
    endif()
    set(headers ${files})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    add_library(${name} STATIC ${files})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    foreach(dependency IN LISTS ARGN)
        if(TARGET ${dependency})
            target_link_libraries(${name} PUBLIC ${dependency})
        endif()
    endforeach()
    # A header added later must make moc look again, or its class links without its meta-object.
    set_property(TARGET ${name} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${headers})
    set_property(GLOBAL APPEND PROPERTY QUORINTH_LIBRARIES ${name})
endfunction()

# quorinth_library(NAME FOLDER DEPENDENCIES...): a static library of every .cpp of FOLDER that uses
# Qt Widgets, built with the shared precompiled header.
function(quorinth_library name folder)
    quorinth_add_library(${name} ${folder} ${QUORINTH_WIDGET_MODULES} ${ARGN})
    if(TARGET ${name})
        target_precompile_headers(${name} REUSE_FROM quorinth_pch)
    endif()
endfunction()

# quorinth_core_library(NAME FOLDER DEPENDENCIES...): a static library of every .cpp of FOLDER that
# links Qt Core only (and the DEPENDENCIES), with the small precompiled header that such libraries
# share.
function(quorinth_core_library name folder)
    quorinth_add_library(${name} ${folder} Qt6::Core ${ARGN})
    if(NOT TARGET ${name})
        return()
    endif()
    if(NOT TARGET quorinth_core_pch)
        set(headers
            <QHash> <QList> <QMap> <QObject> <QString> <QStringList> <QVariant>
            <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional> <string>
            <variant> <vector>)
        quorinth_precompiled_header(quorinth_core_pch "${headers}" Qt6::Core)
    endif()
    target_precompile_headers(${name} REUSE_FROM quorinth_core_pch)
endfunction()

# quorinth_subject_libraries(SUBJECTS...): one library quorinth_topics_SUBJECT per topics/SUBJECT,
# each standing on the frame.
function(quorinth_subject_libraries)
    foreach(subject IN LISTS ARGN)
        quorinth_library(quorinth_topics_${subject} topics/${subject} quorinth_frame)
    endforeach()
endfunction()

# The libraries built so far, the highest folder first, for linking programs.
function(quorinth_all_libraries out)
    get_property(libraries GLOBAL PROPERTY QUORINTH_LIBRARIES)
    list(REVERSE libraries)
    set(${out} ${libraries} PARENT_SCOPE)
endfunction()

# quorinth_test_support(): the code every test program shares (tests/support), compiled once.
# QUORINTH_DATA_DIR, the source tree's data folder, is given to the one unit that reads it, so the
# other units compile the same in every clone and a compiler cache serves them all.
function(quorinth_test_support)
    file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
    add_library(quorinth_test_support STATIC ${support_sources})
    target_include_directories(quorinth_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(quorinth_test_support PUBLIC ${QUORINTH_ALL_LIBRARIES} GTest::gmock)
    set_property(SOURCE ${CMAKE_CURRENT_SOURCE_DIR}/support/DataFolder.cpp APPEND PROPERTY
        COMPILE_DEFINITIONS QUORINTH_DATA_DIR="${CMAKE_SOURCE_DIR}/data")
    target_precompile_headers(quorinth_test_support REUSE_FROM quorinth_test_pch)
    quorinth_test_code(quorinth_test_support)
endfunction()

# The seed of the test programs' shuffled runs, fixed so that an order that fails fails again.
set(QUORINTH_TEST_SEED 103 CACHE STRING "The seed of the shuffled test runs (1 to 99999)")

# quorinth_tests(FOLDER): one test program, FOLDER_tests, of every tests/FOLDER/*Test.cpp (not of
# its subfolders), linked with every library. A folder with no tests yet makes no program.
#
# CTest runs it two ways. Labelled "whole", once in one process with its tests in an order
# shuffled with QUORINTH_TEST_SEED: one process per program spares starting a sanitized
# application for every test, and the shuffle shows a test that leans on another's leftovers;
# scripts/test runs these. Labelled "single", each test by its own name in a process of its own,
# for `ctest -R <name>`.
# quorinth_tests(FOLDER [SHARDS n]): the folder's test program; with SHARDS, its whole run is n
# tests of its own, each running every n-th test, so that a long program runs on several cores.
function(quorinth_tests folder)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "")
    file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*Test.cpp)
    if(NOT test_sources)
        return()
    endif()
    string(REPLACE "/" "_" target ${folder}_tests)
    add_executable(${target} ${test_sources})
    target_link_libraries(${target} PRIVATE quorinth_test_support)
    target_precompile_headers(${target} REUSE_FROM quorinth_test_pch)
    quorinth_test_code(${target})
    gtest_discover_tests(${target}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS single)
    if(NOT arg_SHARDS)
        add_test(NAME ${target}.whole
            COMMAND ${target} --gtest_shuffle --gtest_random_seed=${QUORINTH_TEST_SEED})
        set_tests_properties(${target}.whole PROPERTIES
            LABELS whole ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
        return()
    endif()
    math(EXPR last_shard "${arg_SHARDS} - 1")
    foreach(shard RANGE ${last_shard})
        add_test(NAME ${target}.whole.${shard}
            COMMAND ${target} --gtest_shuffle --gtest_random_seed=${QUORINTH_TEST_SEED})
        set_tests_properties(${target}.whole.${shard} PROPERTIES LABELS whole ENVIRONMENT
            "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()
