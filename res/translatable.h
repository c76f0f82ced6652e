#pragma once

// Marks a text of the program's own tables for the translation catalogue (xgettext's
// keyword N_) without translating it: the tables are built before any language is chosen,
// so each text is translated where it is shown. Spelled as wxWidgets spells its own N_,
// so that its headers and these may come in either order.
#ifndef N_
#define N_(s) (s)
#endif
