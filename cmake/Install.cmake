# `cmake --install build/release --prefix DIR` gives a game that runs from anywhere: DIR/bin/featherfoot finds its
# assets in DIR/share/featherfoot, as it does in the build folder.

install(TARGETS featherfoot RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION share/featherfoot/assets)
install(DIRECTORY ${GENERATED_DIR}/ DESTINATION share/featherfoot/generated)

configure_file(${CMAKE_CURRENT_LIST_DIR}/featherfoot.desktop.in ${PROJECT_BINARY_DIR}/featherfoot.desktop @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/featherfoot.desktop DESTINATION share/applications)
install(FILES ${GENERATED_DIR}/pictures/Icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME featherfoot.png)

# The menus' lettering is baked from these fonts, so their licences travel with the game.
foreach(package fonts-roboto-unhinted fonts-play)
    set(licence /usr/share/doc/${package}/copyright)
    if(NOT EXISTS ${licence})
        message(FATAL_ERROR "${licence} is missing: install the package ${package}")
    endif()
    install(FILES ${licence} DESTINATION share/doc/featherfoot RENAME ${package}.copyright)
endforeach()
