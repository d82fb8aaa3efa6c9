#include "sudokuelement.h"

#include "moc_sudokuelement.cpp"
