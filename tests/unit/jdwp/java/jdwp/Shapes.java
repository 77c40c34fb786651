package jdwp;

// Small objects in numbers, for the collector to move, and an interface for type tags.
public class Shapes implements Runnable {
    public static Object[] many(int count) {
        Object[] objects = new Object[count];
        for (int i = 0; i < count; i++) objects[i] = new Shapes();
        return objects;
    }

    public void run() {}
}
