# Warnings on for our own targets; Qt's and zint's headers are system headers.
function(vesk_warnings target)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                                 -Wold-style-cast -Wcast-align -Woverloaded-virtual)
    endif()
    target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII
                                                 QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
endfunction()

# A static library of one room. Sources are listed by the room's own CMakeLists.
function(vesk_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    vesk_warnings(${name})
endfunction()

# One GoogleTest executable; its tests are registered with CTest one by one.
function(vesk_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/testenv.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
    # VESK_FIXTURES: the report replies the demo server serves, read by the tests too (kept once).
    target_compile_definitions(${name} PRIVATE VESK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}"
                                               VESK_BINARY_DIR="${PROJECT_BINARY_DIR}"
                                               VESK_FIXTURES="${PROJECT_SOURCE_DIR}/tools/peer/fixtures")
    vesk_warnings(${name})
    # The headless environment is set inside the executables (tests/support/testenv.cpp): a list of
    # variables does not survive test discovery.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# A room's library from every .cpp (and .qrc) in its folder; an interface library while the room
# has no sources yet, so that dependants configure.
function(vesk_room name)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    if(NOT ARG_DIRS)
        set(ARG_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    set(sources)
    foreach(dir ${ARG_DIRS})
        file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
        list(APPEND sources ${found})
    endforeach()
    set(has_cpp FALSE)
    foreach(s ${sources})
        if(s MATCHES "\\.cpp$")
            set(has_cpp TRUE)
        endif()
    endforeach()
    if(has_cpp)
        vesk_library(${name} SOURCES ${sources} LIBS ${ARG_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()
