#include "sudokuhud.h"

#include "moc_sudokuhud.cpp"
