package rfx;

/* An enum whose constants annotation values name. */
public enum Shade {
    LIGHT, DARK
}
