# The game: rules, controllers, mediators and views. It sees the standard library, fmt and engine headers only.
file(GLOB_RECURSE QV_GAME_SOURCES CONFIGURE_DEPENDS
  ${QV_ROOT}/src/foundation/*.cpp ${QV_ROOT}/src/world/*.cpp ${QV_ROOT}/src/characters/*.cpp
  ${QV_ROOT}/src/progression/*.cpp ${QV_ROOT}/src/hud/*.cpp ${QV_ROOT}/src/menus/*.cpp ${QV_ROOT}/src/services/*.cpp)
if(QV_GAME_SOURCES)
  add_library(game STATIC ${QV_GAME_SOURCES})
  target_link_libraries(game PUBLIC engine)
else()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE engine)
endif()
if(QV_GAME_SOURCES)
  target_compile_definitions(game PRIVATE QV_VERSION="${PROJECT_VERSION}")
  # The configuration assets are built into the game (a generated source), so the programs run from anywhere.
  file(GLOB QV_CONFIG_ASSETS CONFIGURE_DEPENDS ${QV_ROOT}/assets/config/*.json)
  set(QV_CONFIG_EMBEDDED ${CMAKE_BINARY_DIR}/generated/config_assets.cpp)
  add_custom_command(OUTPUT ${QV_CONFIG_EMBEDDED}
    COMMAND ${CMAKE_COMMAND} -DDIR=${QV_ROOT}/assets/config -DOUT=${QV_CONFIG_EMBEDDED}
            -P ${QV_ROOT}/src/foundation/config/embed_assets.cmake
    DEPENDS ${QV_CONFIG_ASSETS} ${QV_ROOT}/src/foundation/config/embed_assets.cmake VERBATIM)
  target_sources(game PRIVATE ${QV_CONFIG_EMBEDDED})
endif()
