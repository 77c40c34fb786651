package exc;

// A catch type that is missing when the fixtures run.
public class Gone extends RuntimeException {
}
