# Installs the build into a fresh prefix and plays the installed game from there, away from the source tree:
#   cmake -DBUILD=DIR -DPREFIX=DIR -P install_test.cmake
# It checks the tree (programs, desktop entry, icons), that the installed driver boots the game and writes a
# picture of the first screen, and that the installed game starts and quits cleanly when asked.
foreach(var BUILD PREFIX)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "install_test: ${var} is not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "install failed: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX} --component tools
  RESULT_VARIABLE rc OUTPUT_QUIET)
if(rc)
  message(FATAL_ERROR "install of the tools failed: ${rc}")
endif()

foreach(file bin/quorvel share/applications/quorvel.desktop share/icons/hicolor/256x256/apps/quorvel.png
             share/icons/hicolor/48x48/apps/quorvel.png)
  if(NOT EXISTS ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/quorvel.desktop exec REGEX "^Exec=")
string(REGEX REPLACE "^Exec=([^ ]*).*" "\\1" program "${exec}")
if(NOT EXISTS ${PREFIX}/bin/${program})
  message(FATAL_ERROR "the desktop entry starts '${program}', which is not in ${PREFIX}/bin")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} ${PREFIX}/share/applications/quorvel.desktop RESULT_VARIABLE rc)
  if(rc)
    message(FATAL_ERROR "the desktop entry does not validate")
  endif()
endif()

execute_process(COMMAND ${PREFIX}/bin/quorvel --version OUTPUT_VARIABLE version RESULT_VARIABLE rc)
if(rc OR NOT version MATCHES "^quorvel ")
  message(FATAL_ERROR "quorvel --version: ${rc} '${version}'")
endif()

# The installed driver from / with a new player's folder: the game boots to its first screen and draws it.
set(data ${PREFIX}/data)
file(MAKE_DIRECTORY ${data})
file(WRITE ${data}/settings.json "{\"IsAllowPrivacy\": 0}")
file(WRITE ${PREFIX}/script.txt "wait 14\nshot ${PREFIX}/first-screen.png\n")
execute_process(COMMAND ${PREFIX}/bin/quorvel-drive --data-dir ${data} INPUT_FILE ${PREFIX}/script.txt
  WORKING_DIRECTORY / RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(rc OR NOT EXISTS ${PREFIX}/first-screen.png)
  message(FATAL_ERROR "the installed driver: ${rc}\n${out}\n${err}")
endif()
file(SIZE ${PREFIX}/first-screen.png size)
if(size LESS 20000)
  message(FATAL_ERROR "the first screen's picture is nearly blank (${size} bytes)")
endif()
if(NOT EXISTS ${data}/quorvel-save.json)
  message(FATAL_ERROR "the installed game wrote no save in its data folder")
endif()

# The installed game itself, in a window on the offscreen driver, asked to quit after a few seconds.
find_program(TIMEOUT timeout)
if(TIMEOUT)
  file(REMOVE_RECURSE ${data})
  file(MAKE_DIRECTORY ${data})
  file(WRITE ${data}/settings.json "{\"IsAllowPrivacy\": 0}")
  execute_process(COMMAND ${TIMEOUT} --preserve-status -s TERM 20 ${PREFIX}/bin/quorvel --data-dir ${data}
    WORKING_DIRECTORY / RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed game did not quit cleanly on SIGTERM: ${rc}\n${err}")
  endif()
endif()
