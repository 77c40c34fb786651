package bx;

class Dog extends Animal {
    int sound() {
        return 1;
    }
}
