# Configures the project in scratch folders and reads the compile command of the tool's main.cpp:
# a configure that names no build type must build an optimised tool, warnings must be errors only
# when VELLORIN_WERROR asks, and an explicit build type or a multi-config generator is left alone.
# Takes SOURCE, WORK, GENERATOR, MAKE_PROGRAM and COMPILER.
cmake_minimum_required(VERSION 3.25)  # the policies of the project, for empty list elements
unset(ENV{CXXFLAGS})  # flags from the caller's environment would stand in for the project's

# Each case: name | the configure's arguments | the build type it must get | flags the compile
# command must have | flags it must not have (lists separated by spaces, flags as regular expressions).
set(cases
  "a plain configure|-DVELLORIN_TESTS=OFF|Release|-O[23]|-Werror"
  "warnings as errors|-DVELLORIN_TESTS=OFF -DVELLORIN_WERROR=ON|Release|-O[23] -Werror|"
  "an explicit build type|-DVELLORIN_TESTS=OFF -DCMAKE_BUILD_TYPE=Debug|Debug|-g|-O[0-9s] -Werror"
)
set(index 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 arguments)
  list(GET fields 2 build_type)
  list(GET fields 3 present)
  list(GET fields 4 absent)
  separate_arguments(arguments)
  separate_arguments(present)
  separate_arguments(absent)
  math(EXPR index "${index} + 1")
  set(build ${WORK}/case-${index})
  file(REMOVE_RECURSE ${build})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G ${GENERATOR}
      -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${COMPILER}
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${arguments}
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${name}: the configure failed: ${errors}")
  endif()
  file(STRINGS ${build}/CMakeCache.txt cached REGEX "^CMAKE_BUILD_TYPE:")
  if(NOT cached MATCHES ":STRING=${build_type}$")
    message(FATAL_ERROR "${name}: the build type is '${cached}', not ${build_type}")
  endif()
  file(READ ${build}/compile_commands.json commands)
  string(JSON count LENGTH "${commands}")
  set(command "")
  math(EXPR last "${count} - 1")
  foreach(entry RANGE ${last})
    string(JSON file GET "${commands}" ${entry} file)
    if(file MATCHES "/src/main\\.cpp$")
      string(JSON command GET "${commands}" ${entry} command)
    endif()
  endforeach()
  if(command STREQUAL "")
    message(FATAL_ERROR "${name}: no compile command for src/main.cpp")
  endif()
  foreach(flag IN LISTS present)
    if(NOT command MATCHES " ${flag} ")
      message(FATAL_ERROR "${name}: no ${flag} in: ${command}")
    endif()
  endforeach()
  foreach(flag IN LISTS absent)
    if(command MATCHES " ${flag} ")
      message(FATAL_ERROR "${name}: ${flag} in: ${command}")
    endif()
  endforeach()
endforeach()

# A multi-config generator chooses the configuration at build time: no build type is forced on it.
find_program(NINJA ninja)
if(NINJA)
  set(build ${WORK}/multi-config)
  file(REMOVE_RECURSE ${build})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${build} -G "Ninja Multi-Config"
      -DCMAKE_MAKE_PROGRAM=${NINJA} -DCMAKE_CXX_COMPILER=${COMPILER} -DVELLORIN_TESTS=OFF
    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "Ninja Multi-Config: the configure failed: ${errors}")
  endif()
  file(STRINGS ${build}/CMakeCache.txt cached REGEX "^CMAKE_BUILD_TYPE:.*=.")
  if(cached)
    message(FATAL_ERROR "Ninja Multi-Config: a build type was set: ${cached}")
  endif()
endif()
