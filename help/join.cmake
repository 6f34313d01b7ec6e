# cmake -DOUTPUT=<file> -DTOPICS=<file|file|...> -P join.cmake: the topic files one after the other,
# written to a temporary file that replaces OUTPUT when whole.
string(REPLACE "|" ";" TOPICS "${TOPICS}")
file(WRITE ${OUTPUT}.tmp "")
foreach(topic IN LISTS TOPICS)
  file(READ ${topic} text)
  file(APPEND ${OUTPUT}.tmp "${text}")
endforeach()
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
