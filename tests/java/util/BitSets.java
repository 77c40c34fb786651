import java.util.*;

/* BitSet: ranges across word ends, searches, logic between sets of different lengths, a sieve, errors. */
public class BitSets {
    static BitSet of(int... bits) {
        BitSet s = new BitSet();
        for (int b : bits) {
            s.set(b);
        }
        return s;
    }

    static void expect(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    static void show(String label, BitSet s) {
        System.out.println(label + " " + s + " card " + s.cardinality() + " length " + s.length() + " hash " + s.hashCode()
                + " empty " + s.isEmpty());
    }

    public static void main(String[] args) {
        BitSet s = new BitSet();
        show("new", s);
        s.set(60, 130);
        show("set 60..130", s);
        s.clear(64, 128);
        show("clear 64..128", s);
        s.flip(62, 66);
        show("flip 62..66", s);
        s.set(200, false);
        s.set(3, true);
        s.flip(255);
        show("3, flip 255", s);
        s.clear(255);
        show("clear 255", s);
        System.out.println("get(60..70) " + s.get(60, 70) + " get(0, 0) " + s.get(0, 0) + " get 3 " + s.get(3)
                + " get 1000 " + s.get(1000));
        StringBuilder walk = new StringBuilder();
        for (int i = s.nextSetBit(0); i >= 0; i = s.nextSetBit(i + 1)) {
            walk.append(i).append(' ');
        }
        System.out.println("walk " + walk + "| next clear from 60 " + s.nextClearBit(60) + " from 0 " + s.nextClearBit(0)
                + " from 129 " + s.nextClearBit(129) + " next set from 130 " + s.nextSetBit(130));

        BitSet a = of(1, 2, 3, 64, 65, 100, 190);
        BitSet b = of(2, 3, 4, 65, 66);
        BitSet t;
        t = (BitSet) a.clone(); t.and(b); show("and", t);
        t = (BitSet) a.clone(); t.or(b); show("or", t);
        t = (BitSet) a.clone(); t.xor(b); show("xor", t);
        t = (BitSet) a.clone(); t.andNot(b); show("andNot", t);
        t = (BitSet) b.clone(); t.and(a); show("b and a", t);
        t = (BitSet) b.clone(); t.xor(b); show("b xor b", t);
        t = (BitSet) b.clone(); t.andNot(t); show("b andNot b", t);
        System.out.println("intersects " + a.intersects(b) + " " + of(1).intersects(of(2)) + " " + of(300).intersects(of(300)));
        BitSet grown = new BitSet(1000);
        grown.set(5);
        System.out.println("equals across storage " + grown.equals(of(5)) + " hash " + (grown.hashCode() == of(5).hashCode())
                + " clone independent " + (a.clone() != a && a.clone().equals(a)));
        BitSet c = (BitSet) a.clone();
        c.clear(190);
        System.out.println("clone changed: a " + a + " c " + c + " length " + c.length());
        c.clear();
        show("cleared", c);

        // the primes below 300 with a sieve
        int n = 300;
        BitSet composite = new BitSet(n);
        composite.set(0, 2);
        for (int p = 2; p * p < n; p = composite.nextClearBit(p + 1)) {
            for (int m = p * p; m < n; m += p) {
                composite.set(m);
            }
        }
        BitSet primes = new BitSet();
        primes.set(0, n);
        primes.andNot(composite);
        System.out.println("primes " + primes.cardinality() + " " + primes);

        expect("set -1", new Runnable() { public void run() { new BitSet().set(-1); } });
        expect("get -1", new Runnable() { public void run() { new BitSet().get(-1); } });
        expect("range backwards", new Runnable() { public void run() { new BitSet().set(5, 4); } });
        expect("negative size", new Runnable() { public void run() { new BitSet(-1); } });
        expect("nextSetBit -1", new Runnable() { public void run() { new BitSet().nextSetBit(-1); } });
    }
}
