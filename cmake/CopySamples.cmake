# Lays out the sample-data folders of the suite: SUITE/<program>/sampldat for each program of
# PROGRAMS, holding a copy of SOURCE/samples/<program>/ (files that changed are copied again; other
# files in the folder, such as models a user saved there, are left alone). A program without samples
# gets an empty folder.
# PROGRAMS is separated by "|".
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")
foreach(program IN LISTS PROGRAMS)
  set(from ${SOURCE}/samples/${program})
  set(to ${SUITE}/${program}/sampldat)
  file(MAKE_DIRECTORY ${to})
  if(IS_DIRECTORY ${from})
    file(GLOB_RECURSE files RELATIVE ${from} ${from}/*)
    foreach(f IN LISTS files)
      get_filename_component(sub ${to}/${f} DIRECTORY)
      file(MAKE_DIRECTORY ${sub})
      file(COPY_FILE ${from}/${f} ${to}/${f} ONLY_IF_DIFFERENT)
    endforeach()
  endif()
endforeach()
