import java.util.*;

/* EnumSet and EnumMap: ordinal order, ranges and complements (also past 64 constants), null values, views, errors. */
public class EnumCollections {
    enum Day {
        MON, TUE, WED, THU, FRI,
        SAT {
            boolean weekend() {
                return true;
            }
        },
        SUN {
            boolean weekend() {
                return true;
            }
        };

        boolean weekend() {
            return false;
        }
    }

    enum Big {
        B00, B01, B02, B03, B04, B05, B06, B07, B08, B09, B10, B11, B12, B13, B14, B15, B16, B17, B18, B19,
        B20, B21, B22, B23, B24, B25, B26, B27, B28, B29, B30, B31, B32, B33, B34, B35, B36, B37, B38, B39,
        B40, B41, B42, B43, B44, B45, B46, B47, B48, B49, B50, B51, B52, B53, B54, B55, B56, B57, B58, B59,
        B60, B61, B62, B63, B64, B65, B66, B67, B68, B69
    }

    enum Empty {
    }

    static void expect(String label, Runnable action) {
        try {
            action.run();
            System.out.println(label + ": no exception");
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        EnumSet<Day> none = EnumSet.noneOf(Day.class);
        EnumSet<Day> all = EnumSet.allOf(Day.class);
        EnumSet<Day> some = EnumSet.of(Day.FRI, Day.MON, Day.SUN, Day.MON);
        System.out.println("none " + none + " all " + all + " some " + some + " size " + some.size());
        System.out.println("range " + EnumSet.range(Day.TUE, Day.FRI) + " complement " + EnumSet.complementOf(some));
        System.out.println("varargs " + EnumSet.of(Day.SUN, Day.SAT, Day.WED, Day.TUE, Day.MON, Day.THU));
        EnumSet<Day> weekend = EnumSet.noneOf(Day.class);
        for (Day d : Day.values()) {
            if (d.weekend()) {
                weekend.add(d);
            }
        }
        System.out.println("weekend " + weekend + " contains SAT " + weekend.contains(Day.SAT) + " contains \"SAT\" "
                + ((Set<?>) weekend).contains("SAT") + " contains null " + weekend.contains(null));
        System.out.println("copyOf list " + EnumSet.copyOf(Arrays.asList(Day.THU, Day.TUE, Day.THU)));
        EnumSet<Day> copy = EnumSet.copyOf(all);
        copy.removeAll(weekend);
        copy.remove(Day.WED);
        System.out.println("workdays but WED " + copy + " all unchanged " + all.size());
        for (Iterator<Day> it = copy.iterator(); it.hasNext();) {
            if (it.next().ordinal() % 2 == 0) {
                it.remove();
            }
        }
        System.out.println("odd ordinals " + copy);
        System.out.println("equals HashSet " + some.equals(new HashSet<Day>(Arrays.asList(Day.MON, Day.FRI, Day.SUN)))
                + " hashCode equal " + (some.hashCode() == new HashSet<Day>(some).hashCode()));
        some.retainAll(weekend);
        System.out.println("retain weekend " + some);

        EnumSet<Big> big = EnumSet.range(Big.B60, Big.B67);
        EnumSet<Big> bigRest = EnumSet.complementOf(big);
        System.out.println("big range " + big + " complement size " + bigRest.size() + " has B63 "
                + bigRest.contains(Big.B63) + " has B69 " + bigRest.contains(Big.B69));
        bigRest.addAll(big);
        System.out.println("big all " + bigRest.equals(EnumSet.allOf(Big.class)) + " " + bigRest.size());
        System.out.println("empty enum " + EnumSet.allOf(Empty.class) + " complement " + EnumSet.complementOf(EnumSet.noneOf(Empty.class)));

        expect("add null", new Runnable() { public void run() { EnumSet.noneOf(Day.class).add(null); } });
        expect("copyOf empty list", new Runnable() { public void run() { EnumSet.copyOf(new ArrayList<Day>()); } });
        expect("range backwards", new Runnable() { public void run() { EnumSet.range(Day.FRI, Day.MON); } });
        expect("raw add of another enum", new Runnable() {
            public void run() {
                ((Set) EnumSet.noneOf(Day.class)).add(Big.B00);
            }
        });

        EnumMap<Day, String> plan = new EnumMap<Day, String>(Day.class);
        plan.put(Day.WED, "swim");
        plan.put(Day.MON, "run");
        plan.put(Day.SAT, null);
        plan.put(Day.FRI, "rest");
        System.out.println("plan " + plan + " size " + plan.size());
        System.out.println("get SAT " + plan.get(Day.SAT) + " containsKey SAT " + plan.containsKey(Day.SAT)
                + " containsKey SUN " + plan.containsKey(Day.SUN) + " containsValue null " + plan.containsValue(null)
                + " get \"MON\" " + ((Map<?, ?>) plan).get("MON"));
        System.out.println("put MON " + plan.put(Day.MON, "walk") + " remove WED " + plan.remove(Day.WED)
                + " remove WED again " + plan.remove(Day.WED));
        for (Map.Entry<Day, String> e : plan.entrySet()) {
            if (e.getValue() == null) {
                e.setValue("free");
            }
        }
        System.out.println("keys " + plan.keySet() + " values " + plan.values());
        Map<Day, String> hash = new HashMap<Day, String>(plan);
        System.out.println("equals HashMap " + plan.equals(hash) + " " + hash.equals(plan) + " hashCode "
                + (plan.hashCode() == hash.hashCode()));
        EnumMap<Day, String> copied = new EnumMap<Day, String>(hash);
        EnumMap<Day, String> cloned = plan.clone();
        cloned.put(Day.SUN, "church");
        System.out.println("copied " + copied + " cloned " + cloned + " plan " + plan);
        plan.keySet().remove(Day.FRI);
        plan.values().remove("walk");
        System.out.println("after view removals " + plan);

        EnumMap<Day, Integer> counts = new EnumMap<Day, Integer>(Day.class);
        String log = "MON TUE MON SUN FRI MON SUN WED";
        for (String s : log.split(" ")) {
            Day d = Day.valueOf(s);
            Integer n = counts.get(d);
            counts.put(d, n == null ? 1 : n + 1);
        }
        System.out.println("counts " + counts);

        expect("put null key", new Runnable() {
            public void run() { new EnumMap<Day, String>(Day.class).put(null, "x"); }
        });
        expect("from empty HashMap", new Runnable() {
            public void run() { new EnumMap<Day, String>(new HashMap<Day, String>()); }
        });
        expect("raw put of another enum", new Runnable() {
            public void run() { ((Map) new EnumMap<Day, String>(Day.class)).put(Big.B01, "x"); }
        });
    }
}
