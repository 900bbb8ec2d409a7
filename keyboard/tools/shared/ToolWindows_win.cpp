// Class identifiers as CLSIDs and the client messages of the tool windows.
#include "keyboard/tools/shared/ToolWindows_win.h"

#include "keyboard/common/Rendezvous_win.h"

namespace zendra {

// Copies class identifiers to and from the platform's CLSID field by field, and posts messages to
// the client through the rendezvous block.
CLSID ToClsid(const ClassIdentifier& id) {
  CLSID clsid{};
  clsid.Data1 = id.data1;
  clsid.Data2 = id.data2;
  clsid.Data3 = id.data3;
  for (std::size_t i = 0; i < sizeof clsid.Data4; ++i) clsid.Data4[i] = id.data4[i];
  return clsid;
}

ClassIdentifier FromClsid(const CLSID& clsid) {
  ClassIdentifier id;
  id.data1 = clsid.Data1;
  id.data2 = clsid.Data2;
  id.data3 = clsid.Data3;
  for (std::size_t i = 0; i < sizeof id.data4; ++i) id.data4[i] = clsid.Data4[i];
  return id;
}

bool PostToClient(RendezvousWord messageWord) {
  // The block holds both the window and the message number, so callers name just the word of the
  // message.
  return PostThroughBlock(kRendezvousClientWindow, messageWord, kClientWindowClass, 0, 0);
}

}  // namespace zendra
