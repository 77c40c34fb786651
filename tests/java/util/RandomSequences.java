import java.util.*;

/* Random(42) and Collections.shuffle with a seeded Random give the platform's sequences. */
public class RandomSequences {
    public static void main(String[] args) {
        Random r = new Random(42);
        StringBuilder line = new StringBuilder("nextInt:");
        for (int i = 0; i < 5; i++) {
            line.append(' ').append(r.nextInt());
        }
        System.out.println(line);
        int[] bounds = {1, 2, 7, 10, 16, 100, 1000, 1 << 30, Integer.MAX_VALUE, 0x40000001};
        line = new StringBuilder("nextInt(n):");
        for (int n : bounds) {
            line.append(' ').append(r.nextInt(n));
        }
        System.out.println(line);
        line = new StringBuilder("nextLong:");
        for (int i = 0; i < 3; i++) {
            line.append(' ').append(r.nextLong());
        }
        System.out.println(line);
        line = new StringBuilder("nextDouble:");
        for (int i = 0; i < 3; i++) {
            line.append(' ').append(r.nextDouble());
        }
        System.out.println(line);
        line = new StringBuilder("nextFloat:");
        for (int i = 0; i < 3; i++) {
            line.append(' ').append(r.nextFloat());
        }
        System.out.println(line);
        line = new StringBuilder("nextBoolean:");
        for (int i = 0; i < 8; i++) {
            line.append(' ').append(r.nextBoolean());
        }
        System.out.println(line);
        line = new StringBuilder("nextGaussian:");
        for (int i = 0; i < 5; i++) {
            line.append(' ').append(r.nextGaussian());
        }
        System.out.println(line);
        byte[] bytes = new byte[11];
        r.nextBytes(bytes);
        System.out.println("nextBytes: " + Arrays.toString(bytes));
        r.setSeed(42);
        System.out.println("after setSeed(42): " + r.nextInt() + " " + r.nextGaussian());
        try {
            r.nextInt(0);
        } catch (IllegalArgumentException e) {
            System.out.println("nextInt(0): " + e.getClass().getName());
        }

        List<Integer> list = new ArrayList<Integer>();
        for (int i = 0; i < 20; i++) {
            list.add(i);
        }
        Collections.shuffle(list, new Random(7));
        System.out.println("shuffle(20, Random(7)): " + list);
        LinkedList<String> linked = new LinkedList<String>(Arrays.asList("a", "b", "c", "d", "e", "f", "g"));
        Random seven = new Random(7);
        Collections.shuffle(linked, seven);
        System.out.println("shuffle linked: " + linked);
        Collections.shuffle(linked, seven);
        System.out.println("again: " + linked);
        List<Integer> big = new ArrayList<Integer>();
        for (int i = 0; i < 1000; i++) {
            big.add(i);
        }
        Collections.shuffle(big, new Random(7));
        System.out.println("shuffle 1000: " + big.subList(0, 10) + " hash " + big.hashCode());
    }
}
