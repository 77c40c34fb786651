package bx;

public class Switches {
    // tableswitch over 1..4.
    public static int table(int k) {
        switch (k) {
            case 1: return 10;
            case 2: return 20;
            case 3: return 30;
            case 4: return 40;
            default: return -1;
        }
    }

    // lookupswitch over sparse keys.
    public static int lookup(int k) {
        switch (k) {
            case -1000000: return 1;
            case 7: return 2;
            case 1000: return 3;
            case 2000000000: return 4;
            default: return -1;
        }
    }
}
