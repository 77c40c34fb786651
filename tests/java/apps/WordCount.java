import java.io.BufferedReader;
import java.io.FileInputStream;
import java.io.IOException;
import java.io.InputStreamReader;
import java.util.ArrayList;
import java.util.Collections;
import java.util.Comparator;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/*
 * A word counter as people write one: words of a UTF-8 text file counted in a TreeMap, then
 * the most frequent by count (ties alphabetical), the words by length, and totals through
 * String.format.
 */
public class WordCount {
    public static void main(String[] args) throws IOException {
        String path = args.length > 0 ? args[0] : "words.txt";
        TreeMap<String, Integer> counts = new TreeMap<String, Integer>();
        int lines = 0;
        int total = 0;
        int chars = 0;
        BufferedReader reader = new BufferedReader(new InputStreamReader(new FileInputStream(path), "UTF-8"));
        try {
            for (String line; (line = reader.readLine()) != null;) {
                lines++;
                chars += line.length();
                for (String word : line.toLowerCase().split("[^\\p{L}']+")) {
                    if (word.length() == 0) {
                        continue;
                    }
                    Integer old = counts.get(word);
                    counts.put(word, old == null ? 1 : old + 1);
                    total++;
                }
            }
        } finally {
            reader.close();
        }
        System.out.println(String.format("%s: %d lines, %d words, %d distinct, %d chars", path, lines, total,
                counts.size(), chars));

        List<Map.Entry<String, Integer>> entries = new ArrayList<Map.Entry<String, Integer>>(counts.entrySet());
        Collections.sort(entries, new Comparator<Map.Entry<String, Integer>>() {
            public int compare(Map.Entry<String, Integer> a, Map.Entry<String, Integer> b) {
                int byCount = b.getValue().compareTo(a.getValue());
                return byCount != 0 ? byCount : a.getKey().compareTo(b.getKey());
            }
        });
        System.out.println(String.format("%-4s %-10s %5s %7s", "rank", "word", "count", "share"));
        for (int i = 0; i < 12 && i < entries.size(); i++) {
            Map.Entry<String, Integer> e = entries.get(i);
            System.out.println(String.format("%4d %-10s %5d %6.2f%%", i + 1, e.getKey(), e.getValue(),
                    100.0 * e.getValue() / total));
        }

        // words by length: the longest first, each length's words in TreeMap order
        TreeMap<Integer, List<String>> byLength = new TreeMap<Integer, List<String>>(Collections.reverseOrder());
        for (String word : counts.keySet()) {
            List<String> same = byLength.get(word.length());
            if (same == null) {
                same = new ArrayList<String>();
                byLength.put(word.length(), same);
            }
            same.add(word);
        }
        int shown = 0;
        for (Map.Entry<Integer, List<String>> e : byLength.entrySet()) {
            if (shown++ == 4) {
                break;
            }
            System.out.printf("%2d letters: %s%n", e.getKey(), e.getValue());
        }

        // navigation over the sorted words
        System.out.println("first after 'm': " + counts.ceilingKey("m"));
        System.out.println("last before 'c': " + counts.lowerKey("c"));
        System.out.println("between 'the' and 'tw': " + counts.subMap("the", "tw").keySet());
        int once = 0;
        for (int n : counts.values()) {
            if (n == 1) {
                once++;
            }
        }
        System.out.println(String.format("used once: %d (%.1f%% of distinct words)", once,
                100.0 * once / counts.size()));
        System.out.println(String.format("mean word length: %.3f", meanLength(counts)));
    }

    static double meanLength(Map<String, Integer> counts) {
        long letters = 0;
        long words = 0;
        for (Map.Entry<String, Integer> e : counts.entrySet()) {
            letters += (long) e.getKey().length() * e.getValue();
            words += e.getValue();
        }
        return (double) letters / words;
    }
}
