// Never built: the link check's own test lists it as a source of a linked library, one that
// reaches the main program's document base through a document screen's header.
#include "sales/Satis.h"
