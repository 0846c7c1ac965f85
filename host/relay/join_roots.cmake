# Joins the PEM certificates (*.crt) of folder DIR into the file OUT, in name order, each
# ending with a line feed.  Usage: cmake -DDIR=<folder> -DOUT=<file> -P join_roots.cmake
file(GLOB roots ${DIR}/*.crt)
list(SORT roots)
set(bundle "")
foreach(root IN LISTS roots)
  file(READ ${root} certificate)
  string(APPEND bundle "${certificate}")
  if(NOT certificate MATCHES "\n$")
    string(APPEND bundle "\n")
  endif()
endforeach()
file(WRITE ${OUT} "${bundle}")
