// Interim bridge from the well-known references to the class library's start-up calls. Java
// code and natives run, but most of the class library's natives are not written yet, so the
// start-up and shut-down calls into the library (which reach them at once) are skipped.
// Deleted once those natives exist.
#ifndef OO_WELLKNOWN_SEAMS_H
#define OO_WELLKNOWN_SEAMS_H

// Whether start-up and shut-down make their calls into the class library: false until the
// library's natives exist.
bool ooWellKnownSeam_JavaRuns();

#endif
