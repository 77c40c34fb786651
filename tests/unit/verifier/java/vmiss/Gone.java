package vmiss;

// Compiled, then left out of the archive: the verifier cannot load it.
public class Gone extends Exception {
}
