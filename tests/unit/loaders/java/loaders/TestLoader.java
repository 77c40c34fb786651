package loaders;

// A class loader object for the registry tests; made without running its constructor.
public class TestLoader extends ClassLoader {
}
