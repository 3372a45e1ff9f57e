# Installs the libraries of BUILD, builds the game against them and runs it, all inside WORK.

set(game ${CMAKE_CURRENT_LIST_DIR}/game)

file(READ ${SOURCE}/docs/games.md guide)
foreach(name CMakeLists.txt game.cpp)
  file(READ ${game}/${name} code)
  string(FIND "${guide}" "${code}" position)
  if(position EQUAL -1)
    message(FATAL_ERROR "docs/games.md does not show ${name} as it is")
  endif()
endforeach()

macro(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
endmacro()

file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/a.pxop "canvas 4 3\nregion all 0 0 4 3\n")
file(WRITE ${WORK}/a.mxop "param height 1\nbox 1 $height 1\n")
file(WRITE ${WORK}/a.cxop "bone a from 0 0 0 to 0 1 0\nchain sides 4 {\nring a 0 1\nring a 1 0\n}\n")
file(WRITE ${WORK}/a.sxop "hold 0.25\nosc sine\n")

run(${CMAKE_COMMAND} --install ${BUILD} --prefix prefix --component libraries OUTPUT_QUIET)
run(${CMAKE_COMMAND} -G Ninja -S ${game} -B build -DCMAKE_PREFIX_PATH=${WORK}/prefix)
run(${CMAKE_COMMAND} --build build)
run(${WORK}/build/game a.pxop a.mxop a.cxop a.sxop ${SOURCE}/examples/english.txop
    OUTPUT_VARIABLE output)
if(NOT output MATCHES
   "^12 pixels in 1 regions\n12 triangles\n6 triangles on 1 bones\n12000 frames\n[0-9]+ glyphs\n$")
  message(FATAL_ERROR "The game printed:\n${output}")
endif()
