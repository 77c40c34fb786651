package bx;

abstract class Animal {
    abstract int sound();

    int legs() {
        return 4;
    }
}
