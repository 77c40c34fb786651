package bx;

class Cat extends Animal implements Named {
    int sound() {
        return 2;
    }

    public int id() {
        return 20;
    }

    private int secret() {
        return 42;
    }

    int reveal() {
        return secret() + 1;
    }
}
