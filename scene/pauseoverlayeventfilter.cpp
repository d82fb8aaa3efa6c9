#include "pauseoverlayeventfilter.h"

#include "moc_pauseoverlayeventfilter.cpp"
