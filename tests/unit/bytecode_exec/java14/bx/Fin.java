package bx;

// Compiled for 1.4: finally blocks are subroutines (jsr, ret).
public class Fin {
    public static int count;

    public static void reset() {
        count = 0;
    }

    public static int count() {
        return count;
    }

    public static int returns(int x) {
        try {
            if (x > 0) return x * 2;
            count += 1;
        } finally {
            count += 10;
        }
        return -1;
    }

    public static int nested(int x) {
        try {
            try {
                return x;
            } finally {
                count += 100;
            }
        } finally {
            count += 1000;
        }
    }

    public static int rethrows(int[] a) {
        try {
            return a[0];
        } finally {
            count += 10000;
        }
    }
}
