package rfx;

/* Fixture of the reflection unit tests. */
public class Holder {
    public int count;
    public Object any;
}
