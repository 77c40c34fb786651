// Interim bridge from the well-known references to the interpreter, which is not on the main
// line yet. This pair is deleted when it lands.
#ifndef OO_WELLKNOWN_SEAMS_H
#define OO_WELLKNOWN_SEAMS_H

// Whether Java code can run: false until the interpreter exists, when every call into Java only
// throws InternalError. Start-up and shut-down skip their calls into Java meanwhile, so that the
// VM still starts and ends.
bool ooWellKnownSeam_JavaRuns();

#endif
