package bx;

class Robot implements Named {
    public int id() {
        return 30;
    }
}
