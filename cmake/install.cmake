# Installing Skylore: the program, its desktop entry and icon, and the
# read-only data it plays from. The installed program finds the data from its
# own place (../share/skylore beside its bin folder, whatever the prefix), and
# keeps each player's score history in the player's own data directory.
include(GNUInstallDirs)

set(skylore_app_id org.skylore.Skylore)
set(skylore_data_subdir ${CMAKE_INSTALL_DATADIR}/skylore)

# The program looks for its data relative to itself, so a relocated prefix
# still works; tell it the relation when the folders are not the usual ones.
file(RELATIVE_PATH skylore_data_from_bin
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${skylore_data_subdir})
if(NOT skylore_data_from_bin STREQUAL "../share/skylore")
  set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/shell/file_locations.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS "SKYLORE_DATA_FROM_BIN=\"${skylore_data_from_bin}\"")
endif()

install(TARGETS skylore RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The sound and printing modules, which the program loads when first needed,
# go into a folder of the game's own; the program finds them from its place.
set(skylore_modules_subdir ${CMAKE_INSTALL_LIBDIR}/skylore)
install(TARGETS skylore_sound skylore_print LIBRARY DESTINATION ${skylore_modules_subdir})
file(RELATIVE_PATH skylore_modules_from_bin
  /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${skylore_modules_subdir})
set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/shell/view/qt_services.cpp APPEND PROPERTY
  COMPILE_DEFINITIONS "SKYLORE_MODULES_FROM_BIN=\"${skylore_modules_from_bin}\"")

set(skylore_desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${skylore_app_id}.desktop)
file(WRITE ${skylore_desktop_file} "[Desktop Entry]
Type=Application
Name=Skylore
GenericName=Astronomy Game
Comment=Match pictures, names and clues of planets, stars and galaxies
Exec=skylore
Icon=${skylore_app_id}
Terminal=false
Categories=Game;Education;
Keywords=astronomy;space;planets;stars;quiz;
")
install(FILES ${skylore_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(FILES ${PROJECT_SOURCE_DIR}/data/skylore.png
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
  RENAME ${skylore_app_id}.png)

# Content, essays, pictures and sounds; never a score history that a game
# played in the source tree left behind.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${skylore_data_subdir}
  FILES_MATCHING
  PATTERN "*.txt"
  PATTERN "*.BMP"
  PATTERN "*.bmp"
  PATTERN "*.png"
  PATTERN "*.wav"
  PATTERN "skylore.txt" EXCLUDE)
