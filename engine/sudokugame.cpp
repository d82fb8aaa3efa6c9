#include "sudokugame.h"
#include "moc_sudokugame.cpp"
