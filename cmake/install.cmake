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

# Skylore Progress, the class's progress for a teacher or a parent, beside
# the game: it reads the same per-user score history and never writes it.
if(TARGET skylore-progress)
  set(skylore_progress_app_id org.skylore.SkyloreProgress)
  install(TARGETS skylore-progress RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(skylore_progress_desktop_file ${CMAKE_CURRENT_BINARY_DIR}/${skylore_progress_app_id}.desktop)
  file(WRITE ${skylore_progress_desktop_file} "[Desktop Entry]
Type=Application
Name=Skylore Progress
GenericName=Class Progress
Comment=Every Skylore player's games, scores and ranks, for a teacher or a parent
Exec=skylore-progress %f
Icon=${skylore_progress_app_id}
Terminal=false
Categories=Education;
Keywords=astronomy;scores;progress;class;teacher;
")
  install(FILES ${skylore_progress_desktop_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/src/progress/view/skylore-progress.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
    RENAME ${skylore_progress_app_id}.png)
endif()

# The typefaces the screens are laid out for are not part of the install: the
# game draws them in fonts that Debian packages (see README.md). Say so when
# they are missing, since the game still starts without them.
install(CODE [[
  find_program(skylore_fc_list fc-list)
  if(skylore_fc_list)
    foreach(pair "Liberation Sans|fonts-liberation2" "Liberation Serif|fonts-liberation2" "Comic Neue|fonts-comic-neue")
      string(REPLACE "|" ";" pair "${pair}")
      list(GET pair 0 family)
      list(GET pair 1 package)
      execute_process(COMMAND ${skylore_fc_list} "${family}" family OUTPUT_VARIABLE found ERROR_QUIET)
      if(found STREQUAL "")
        message(WARNING "The font \"${family}\" is not installed, so Skylore's texts may not fit their places: "
                        "install the Debian package ${package}.")
      endif()
    endforeach()
  endif()
]])
