package bx;

class Puppy extends Dog {
    int sound() {
        return 11;
    }

    int legs() {
        return super.legs() + 100;
    }
}
