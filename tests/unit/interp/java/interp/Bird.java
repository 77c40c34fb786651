package interp;

public class Bird extends Animal {
    public int legs() {
        return 2;
    }

    public int sound() {
        return 7;
    }
}
