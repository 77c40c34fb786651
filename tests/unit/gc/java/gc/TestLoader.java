package gc;

/** A class loader the tests make without running a constructor. */
public class TestLoader extends ClassLoader {
    public TestLoader() {
        super(null);
    }
}
