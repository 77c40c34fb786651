// Interim bridge from the well-known references to the class library's start-up calls. Java
// code runs, but the class library's natives are not bound yet, so the start-up and shut-down
// calls into the library (which reach natives at once) are skipped. Deleted once natives bind.
#ifndef OO_WELLKNOWN_SEAMS_H
#define OO_WELLKNOWN_SEAMS_H

// Whether start-up and shut-down make their calls into the class library: false until the
// library's natives are bound.
bool ooWellKnownSeam_JavaRuns();

#endif
