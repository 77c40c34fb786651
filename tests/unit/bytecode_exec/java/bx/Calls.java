package bx;

// Invocations: one site per kind, called with receivers of several classes.
public class Calls {
    static final Animal[] animals = {new Dog(), new Puppy(), new Cat()};
    static final Named[] named = {new Cat(), new Robot()};

    static int sound(Animal a) {
        return a.sound();
    }

    static int id(Named n) {
        return n.id();
    }

    // Calls sound and id through their one site each, for the receivers picked by the digits of
    // which (0-2 animals, 3-4 named), and concatenates the results.
    public static int sounds(int which) {
        int result = 0;
        for (; which != 0; which /= 10) {
            int pick = which % 10 - 1;
            int value = pick < 3 ? sound(animals[pick]) : id(named[pick - 3]);
            result = result * 100 + value;
        }
        return result;
    }

    public static int soundOfNull() {
        return sound(null);
    }

    public static int idOfNull() {
        return id(null);
    }

    public static int reveal() {
        return new Cat().reveal();
    }

    public static int superLegs() {
        return new Puppy().legs() + new Dog().legs();
    }
}
