# `cmake --install` and `cpack`, in the layout that Debian gives a game: the program in games/, the data that is
# the same on every machine in share/games/nestwell/, the server's library in lib/nestwell/. The program finds
# the other two relative to itself, so an install under any prefix works, and a build tree, which keeps them all
# beside the program, works as it is. The player's saves are elsewhere, in share/nestwell/ below the user's own
# data folder: under the prefix ~/.local the two would otherwise be one folder, and removing the saves would
# remove the game.

set(NESTWELL_GAMES_DIR games CACHE STRING "Folder of the game's program, below the prefix")
set(NESTWELL_MAINTAINER "Nestwell authors <packages@nestwell.example>" CACHE STRING
    "Name and e-mail address of whoever answers for the package")
set(NESTWELL_HOMEPAGE "https://nestwell.example" CACHE STRING
    "The game's web page, which also serves the screenshots in docs/images/ as images/")
set(NESTWELL_APP_ID example.nestwell.game CACHE STRING
    "The game's name in software catalogues: the web page's domain, reversed")
# Names in the domain that is kept for examples, such as the defaults above, stand in for the publisher's own:
# cpack says which are left (cmake/package_depends.cmake), and the catalogue entry gives no web page for them.
set(CPACK_NESTWELL_PLACEHOLDERS)
foreach(variable IN ITEMS NESTWELL_MAINTAINER NESTWELL_HOMEPAGE NESTWELL_APP_ID)
  if(${variable} MATCHES "\\.example([/>]|$)|^example\\.")
    list(APPEND CPACK_NESTWELL_PLACEHOLDERS ${variable})
  endif()
endforeach()

include(GNUInstallDirs)
set(data_folder ${CMAKE_INSTALL_DATADIR}/games/nestwell)
set(library_folder lib/nestwell)
set(doc_folder ${CMAKE_INSTALL_DATADIR}/doc)
file(RELATIVE_PATH installed_data /${NESTWELL_GAMES_DIR} /${data_folder})
file(RELATIVE_PATH installed_libraries /${NESTWELL_GAMES_DIR} /${library_folder})
set_property(SOURCE src/platform/resources.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             NESTWELL_INSTALLED_DATA="${installed_data}" NESTWELL_INSTALLED_LIBRARIES="${installed_libraries}")

# Two packages, as the install's two components: the program, which is built for each architecture, and the
# data, the same on every one and ninety-nine hundredths of the size, which a distribution builds once.
install(TARGETS nestwell DESTINATION ${NESTWELL_GAMES_DIR} COMPONENT program)
install(TARGETS nestwell-listener DESTINATION ${library_folder} COMPONENT program)
install(DIRECTORY ${CMAKE_BINARY_DIR}/res ${CMAKE_BINARY_DIR}/content DESTINATION ${data_folder} COMPONENT data)

# What a desktop and a software centre show: the menu entry, the icons the bake draws, the catalogue entry. They
# go with the program, which they name.
install(FILES packaging/nestwell.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT program)
install(DIRECTORY ${CMAKE_BINARY_DIR}/desktop/icons DESTINATION ${CMAKE_INSTALL_DATADIR} COMPONENT program)
set(metainfo ${CMAKE_BINARY_DIR}/packaging/${NESTWELL_APP_ID}.metainfo.xml)
configure_file(packaging/nestwell.metainfo.xml ${metainfo} @ONLY)
# A catalogue checks that the page and the screenshots are there, and an example's never are.
if("NESTWELL_HOMEPAGE" IN_LIST CPACK_NESTWELL_PLACEHOLDERS)
  file(READ ${metainfo} entry)
  string(REGEX REPLACE "\n *<url type=\"homepage\">[^\n]*|\n *<screenshots>.*</screenshots>" "" entry "${entry}")
  file(WRITE ${metainfo} "${entry}")
endif()
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT program)

# The manual page and the changelog go compressed, as a distribution keeps them; -n leaves out the name and the
# time, so the same sources give the same package.
configure_file(packaging/changelog ${CMAKE_BINARY_DIR}/packaging/changelog @ONLY)
configure_file(packaging/nestwell.6 ${CMAKE_BINARY_DIR}/packaging/nestwell.6 COPYONLY)
foreach(page IN ITEMS nestwell.6 changelog)
  add_custom_command(OUTPUT packaging/${page}.gz
    COMMAND gzip -9nkf packaging/${page}
    DEPENDS ${CMAKE_BINARY_DIR}/packaging/${page}
    VERBATIM)
endforeach()
add_custom_target(package-pages ALL DEPENDS packaging/nestwell.6.gz packaging/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/packaging/nestwell.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT program)
# Each package carries the copyright and the changelog in a folder of its own name, as Debian asks.
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz packaging/copyright DESTINATION ${doc_folder}/nestwell
        COMPONENT program)
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.gz packaging/copyright DESTINATION ${doc_folder}/nestwell-data
        COMPONENT data)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${NESTWELL_MAINTAINER}")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program data)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME nestwell)
set(CPACK_DEBIAN_DATA_PACKAGE_NAME nestwell-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
# CPack puts the summary first and indents the lines.
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION "cosy match-3 game of decorating clients' rooms
Swap pieces in hundreds of match-3 levels to win coins, then spend them on
furniture for the rooms of clients who each have a story to tell. Around
that loop are lives, daily quests and gifts, seasonal events and a shop.

The game is played with the mouse alone and speaks sixteen languages. It
saves on its own and plays on without a network or a sound card.")
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for the cosy match-3 game Nestwell
The pictures, tunes, sounds, levels, rooms and texts of Nestwell, a match-3
game in which the coins won furnish clients' rooms, and the files that its
own content server offers. They are the same on every architecture.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${NESTWELL_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

# What is needed to play besides the libraries that the binaries link to, which cmake/package_depends.cmake
# finds. Those marked "play" are needed; those marked "play-better" make the game look or run better, and it
# runs without them.
function(packages_for purpose result)
  file(STRINGS scripts/packages.txt lines REGEX " ${purpose}$")
  list(TRANSFORM lines REPLACE " +${purpose}$" "")
  list(JOIN lines ", " joined)
  set(${result} "${joined}" PARENT_SCOPE)
endfunction()
packages_for(play CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS)
packages_for(play-better CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS)
# The program reads the data of its own version, and no other.
string(APPEND CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS ", nestwell-data (= ${PROJECT_VERSION})")
set(CPACK_NESTWELL_BINARIES ${CMAKE_BINARY_DIR}/nestwell ${CMAKE_BINARY_DIR}/libnestwell-listener.so)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_depends.cmake)
include(CPack)
