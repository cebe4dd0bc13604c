# Fails when the built link library defines any of the stand-in simulator's code: the side
# of the IPC layer that answers (a window that takes messages, the sender waiting for its
# reply, a mapping opened by name, the text of an atom) or anything of the stand-in.
#   cmake -DNM=<nm> -DLIBRARY=<built library> -P LibraryCarriesNoStandin.cmake
execute_process(COMMAND ${NM} -C --defined-only ${LIBRARY}
  OUTPUT_VARIABLE symbols ERROR_VARIABLE problem RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NM} could not read ${LIBRARY}: ${problem}")
endif()
# A library without its symbol table would pass on nothing: the client must be seen.
if(NOT symbols MATCHES "Simlink::SimIpcClient::process")
  message(FATAL_ERROR "${LIBRARY} shows no symbols of the link library's own client; nothing to check")
endif()
set(found "")
foreach(name WindowEndpoint PendingMessage IncomingMessage SharedMapping openExisting globalAtomText
    peerIsSameUser "Standin::")
  string(FIND "${symbols}" "${name}" at)
  if(NOT at EQUAL -1)
    list(APPEND found "${name}")
  endif()
endforeach()
if(found)
  message(FATAL_ERROR "${LIBRARY} carries stand-in code: ${found}")
endif()
