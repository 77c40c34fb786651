package bx;

interface Named {
    int id();
}
