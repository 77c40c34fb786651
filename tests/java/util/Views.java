import java.util.*;

/* Unmodifiable and synchronized views, empty and singleton forms, and AbstractList/AbstractMap subclasses. */
public class Views {
    static void show(String label, Object value) {
        System.out.println(label + ": " + value);
    }

    static void show(String label, boolean value) {
        System.out.println(label + ": " + value);
    }

    interface Action {
        Object run();
    }

    static void attempt(String label, Action action) {
        try {
            System.out.println(label + ": " + action.run());
        } catch (RuntimeException e) {
            System.out.println(label + ": " + e.getClass().getName());
        }
    }

    public static void main(String[] args) {
        final List<String> backing = new ArrayList<String>(Arrays.asList("b", "a", "c"));
        final List<String> list = Collections.unmodifiableList(backing);
        show("list", list + " " + list.size() + " " + list.get(1) + " " + list.contains("c") + " " + list.indexOf("c"));
        attempt("add", new Action() {
            public Object run() {
                return list.add("d");
            }
        });
        attempt("set", new Action() {
            public Object run() {
                return list.set(0, "z");
            }
        });
        attempt("remove", new Action() {
            public Object run() {
                return list.remove("a");
            }
        });
        attempt("clear", new Action() {
            public Object run() {
                list.clear();
                return "cleared";
            }
        });
        attempt("iterator remove", new Action() {
            public Object run() {
                Iterator<String> it = list.iterator();
                it.next();
                it.remove();
                return "removed";
            }
        });
        attempt("listIterator set", new Action() {
            public Object run() {
                ListIterator<String> it = list.listIterator();
                it.next();
                it.set("q");
                return "set";
            }
        });
        attempt("subList add", new Action() {
            public Object run() {
                return list.subList(0, 2).add("x");
            }
        });
        attempt("sort", new Action() {
            public Object run() {
                Collections.sort(list);
                return list;
            }
        });
        backing.add("d");
        show("view sees backing change", list + " equals " + list.equals(backing) + " hash " + (list.hashCode() == backing.hashCode()));

        Map<String, Integer> backingMap = new TreeMap<String, Integer>();
        backingMap.put("one", 1);
        backingMap.put("two", 2);
        final Map<String, Integer> map = Collections.unmodifiableMap(backingMap);
        show("map", map + " " + map.get("two") + " " + map.containsKey("one") + " " + map.containsValue(3));
        attempt("put", new Action() {
            public Object run() {
                return map.put("three", 3);
            }
        });
        attempt("keySet remove", new Action() {
            public Object run() {
                return map.keySet().remove("one");
            }
        });
        attempt("values clear", new Action() {
            public Object run() {
                map.values().clear();
                return "cleared";
            }
        });
        attempt("entry setValue", new Action() {
            public Object run() {
                return map.entrySet().iterator().next().setValue(9);
            }
        });
        attempt("entrySet toArray", new Action() {
            public Object run() {
                return Arrays.toString(map.entrySet().toArray());
            }
        });
        final SortedSet<Integer> sorted = Collections.unmodifiableSortedSet(new TreeSet<Integer>(Arrays.asList(5, 1, 3)));
        show("sorted set", sorted + " " + sorted.first() + " " + sorted.last() + " " + sorted.headSet(4));
        attempt("sorted set add via headSet", new Action() {
            public Object run() {
                return sorted.headSet(4).add(2);
            }
        });
        final SortedMap<String, Integer> sortedMap = Collections.unmodifiableSortedMap(new TreeMap<String, Integer>(backingMap));
        attempt("sorted map tailMap put", new Action() {
            public Object run() {
                return sortedMap.tailMap("p").put("q", 0);
            }
        });
        show("sorted map", sortedMap.firstKey() + " " + sortedMap.lastKey() + " " + sortedMap.headMap("p"));
        final Collection<String> coll = Collections.unmodifiableCollection(backing);
        attempt("collection addAll", new Action() {
            public Object run() {
                return coll.addAll(Arrays.asList("x"));
            }
        });
        final Set<String> set = Collections.unmodifiableSet(new HashSet<String>(backing));
        attempt("set retainAll", new Action() {
            public Object run() {
                return set.retainAll(Arrays.asList("x"));
            }
        });
        show("set equals", set.equals(new HashSet<String>(backing)) + " " + set.containsAll(Arrays.asList("a", "d")));

        System.out.println("== synchronized");
        List<Integer> syncList = Collections.synchronizedList(new ArrayList<Integer>());
        for (int i = 0; i < 5; i++) {
            syncList.add(i);
        }
        syncList.remove(Integer.valueOf(2));
        synchronized (syncList) {
            int sum = 0;
            for (Integer i : syncList) {
                sum += i;
            }
            show("sync list", syncList + " sum " + sum);
        }
        Map<String, Integer> syncMap = Collections.synchronizedMap(new TreeMap<String, Integer>());
        syncMap.put("b", 2);
        syncMap.put("a", 1);
        show("sync map", syncMap + " " + syncMap.keySet() + " " + syncMap.values() + " " + syncMap.get("a"));
        SortedMap<String, Integer> syncSorted = Collections.synchronizedSortedMap(new TreeMap<String, Integer>(syncMap));
        show("sync sorted", syncSorted.firstKey() + " " + syncSorted.tailMap("b"));

        System.out.println("== empty and singleton");
        show("empty", Collections.emptyList() + " " + Collections.emptySet() + " " + Collections.emptyMap() + " "
                + Collections.EMPTY_LIST.size() + " " + Collections.emptyMap().get("x"));
        show("empty equals", Collections.emptyList().equals(new ArrayList<String>()) + " "
                + Collections.emptySet().equals(new HashSet<String>()) + " " + Collections.emptyMap().equals(new HashMap<String, String>())
                + " " + Collections.emptyList().hashCode() + " " + Collections.emptySet().hashCode());
        attempt("empty get", new Action() {
            public Object run() {
                return Collections.emptyList().get(0);
            }
        });
        attempt("empty iterator next", new Action() {
            public Object run() {
                return Collections.emptySet().iterator().next();
            }
        });
        attempt("emptyList add", new Action() {
            public Object run() {
                return Collections.<String>emptyList().add("x");
            }
        });
        final Set<String> single = Collections.singleton("only");
        show("singleton", single + " " + single.size() + " " + single.contains("only") + " " + single.hashCode());
        attempt("singleton add", new Action() {
            public Object run() {
                return single.add("two");
            }
        });
        final List<String> singleList = Collections.singletonList("solo");
        show("singletonList", singleList + " " + singleList.get(0) + " " + singleList.equals(Arrays.asList("solo")));
        attempt("singletonList get(1)", new Action() {
            public Object run() {
                return singleList.get(1);
            }
        });
        final Map<String, Integer> singleMap = Collections.singletonMap("k", 1);
        show("singletonMap", singleMap + " " + singleMap.get("k") + " " + singleMap.get("x") + " " + singleMap.keySet()
                + " " + singleMap.values() + " " + singleMap.equals(Collections.singletonMap("k", 1)));
        attempt("singletonMap put", new Action() {
            public Object run() {
                return singleMap.put("j", 2);
            }
        });
        attempt("nCopies(-1)", new Action() {
            public Object run() {
                return Collections.nCopies(-1, "x");
            }
        });

        System.out.println("== Abstract bases");
        // a read-only list of squares from AbstractList: iterators, equals, subList come from the base
        List<Integer> squares = new AbstractList<Integer>() {
            public Integer get(int index) {
                if (index < 0 || index >= 6) {
                    throw new IndexOutOfBoundsException();
                }
                return index * index;
            }

            public int size() {
                return 6;
            }
        };
        show("squares", squares + " " + squares.indexOf(16) + " " + squares.lastIndexOf(7) + " " + squares.subList(2, 4)
                + " " + squares.equals(Arrays.asList(0, 1, 4, 9, 16, 25)) + " " + squares.hashCode());
        final List<Integer> squaresRef = squares;
        attempt("squares add", new Action() {
            public Object run() {
                return squaresRef.add(36);
            }
        });
        Map<String, String> pairs = new AbstractMap<String, String>() {
            public Set<Map.Entry<String, String>> entrySet() {
                Set<Map.Entry<String, String>> entries = new LinkedHashSet<Map.Entry<String, String>>();
                entries.add(new AbstractMap.SimpleImmutableEntry<String, String>("x", "1"));
                entries.add(new AbstractMap.SimpleImmutableEntry<String, String>("y", null));
                return entries;
            }
        };
        show("pairs", pairs + " " + pairs.get("x") + " " + pairs.containsKey("y") + " " + pairs.containsValue(null) + " "
                + pairs.keySet() + " " + pairs.values() + " " + pairs.size() + " " + pairs.hashCode());
        HashMap<String, String> equalMap = new HashMap<String, String>();
        equalMap.put("x", "1");
        equalMap.put("y", null);
        show("pairs equals", pairs.equals(equalMap) + " " + equalMap.equals(pairs));
        AbstractMap.SimpleEntry<String, Integer> entry = new AbstractMap.SimpleEntry<String, Integer>("e", 5);
        show("simple entry", entry + " " + entry.setValue(6) + " " + entry + " " + entry.hashCode());
    }
}
