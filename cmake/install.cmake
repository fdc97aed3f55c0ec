# `cmake --install` and `cpack`. The game finds its resources beside its own file, so everything goes into one
# folder and the command on the PATH is a link to it.

include(GNUInstallDirs)
set(game_folder lib/nestwell)

install(TARGETS nestwell nestwell-listener DESTINATION ${game_folder})
install(DIRECTORY ${CMAKE_BINARY_DIR}/res ${CMAKE_BINARY_DIR}/content DESTINATION ${game_folder})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/link)
file(CREATE_LINK ../${game_folder}/nestwell ${CMAKE_BINARY_DIR}/link/nestwell SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/link/nestwell DESTINATION bin)

install(FILES packaging/nestwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/res/art/icons/window.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME nestwell.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_CONTACT "The Nestwell team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Win coins in match-3 levels and furnish cosy rooms with them")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)

# What is needed to play besides the libraries, which cmake/package_depends.cmake finds from the program itself.
file(STRINGS scripts/packages.txt play_packages REGEX " play$")
list(TRANSFORM play_packages REPLACE " +play$" "")
list(JOIN play_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_NESTWELL_BINARIES ${CMAKE_BINARY_DIR}/nestwell ${CMAKE_BINARY_DIR}/libnestwell-listener.so)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake)
include(CPack)
