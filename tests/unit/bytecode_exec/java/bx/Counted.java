package bx;

class Counted {
    static int made;

    static {
        Objects.inits++;
    }

    Counted() {
        made++;
    }
}
