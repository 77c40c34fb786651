/*
 * The installed providers and the security properties. Both come from the class library's
 * properties file (resource "norq/security/java.security") on first use; "security.provider.N"
 * names the provider at position N, counting from 1 without gaps.
 */
package java.security;

import java.io.IOException;
import java.io.InputStream;
import java.util.ArrayList;
import java.util.Collections;
import java.util.HashSet;
import java.util.Iterator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;

public final class Security {
    private static final String PROPERTIES = "norq/security/java.security";
    private static final String DEFAULT_PROVIDER = "norq.security.provider.NorqProvider";

    private static Properties props;
    private static List<Provider> providers;

    private Security() {
    }

    private static synchronized Properties properties() {
        if (props == null) {
            Properties loaded = new Properties();
            InputStream in = ClassLoader.getSystemResourceAsStream(PROPERTIES);
            if (in != null) {
                try {
                    try {
                        loaded.load(in);
                    } finally {
                        in.close();
                    }
                } catch (IOException e) {
                    loaded = new Properties();
                }
            }
            if (loaded.getProperty("security.provider.1") == null) {
                loaded.setProperty("security.provider.1", DEFAULT_PROVIDER);
            }
            props = loaded;
        }
        return props;
    }

    /** The provider list, made from the properties on first use. */
    private static synchronized List<Provider> list() {
        if (providers == null) {
            Properties p = properties();
            List<Provider> made = new ArrayList<Provider>();
            for (int i = 1;; i++) {
                String className = p.getProperty("security.provider." + i);
                if (className == null) {
                    break;
                }
                try {
                    ClassLoader loader = ClassLoader.getSystemClassLoader();
                    Object o = Class.forName(className.trim(), true, loader).newInstance();
                    if (o instanceof Provider && indexOf(made, ((Provider) o).getName()) < 0) {
                        made.add((Provider) o);
                    }
                } catch (Exception e) {
                    // a provider that cannot be made is left out
                } catch (LinkageError e) {
                    // likewise
                }
            }
            providers = made;
        }
        return providers;
    }

    /** Asks the security manager, when one is installed, for the given security target. */
    private static void check(String target) {
        SecurityManager sm = System.getSecurityManager();
        if (sm != null) {
            sm.checkSecurityAccess(target);
        }
    }

    private static int indexOf(List<Provider> in, String name) {
        for (int i = 0; i < in.size(); i++) {
            if (in.get(i).getName().equals(name)) {
                return i;
            }
        }
        return -1;
    }

    public static synchronized Provider[] getProviders() {
        List<Provider> l = list();
        return l.toArray(new Provider[l.size()]);
    }

    public static synchronized Provider getProvider(String name) {
        if (name == null) {
            return null;
        }
        List<Provider> l = list();
        int i = indexOf(l, name);
        return i < 0 ? null : l.get(i);
    }

    public static synchronized int insertProviderAt(Provider provider, int position) {
        if (provider == null) {
            throw new NullPointerException();
        }
        check("insertProvider." + provider.getName());
        List<Provider> l = list();
        if (indexOf(l, provider.getName()) >= 0) {
            return -1;
        }
        int at = position < 1 || position > l.size() ? l.size() + 1 : position;
        l.add(at - 1, provider);
        return at;
    }

    public static int addProvider(Provider provider) {
        return insertProviderAt(provider, 0);
    }

    public static synchronized void removeProvider(String name) {
        check("removeProvider." + name);
        List<Provider> l = list();
        int i = indexOf(l, name);
        if (i >= 0) {
            l.remove(i);
        }
    }

    public static synchronized String getProperty(String key) {
        if (key == null) {
            throw new NullPointerException();
        }
        check("getProperty." + key);
        return properties().getProperty(key);
    }

    public static synchronized void setProperty(String key, String datum) {
        if (key == null || datum == null) {
            throw new NullPointerException();
        }
        check("setProperty." + key);
        properties().setProperty(key, datum);
    }

    /** @deprecated use the "Alg.<propName>.<algName>" entries through the providers */
    @Deprecated
    public static String getAlgorithmProperty(String algName, String propName) {
        if (algName == null || propName == null) {
            return null;
        }
        String wanted = "ALG." + Provider.upper(propName) + "." + Provider.upper(algName);
        Provider[] all = getProviders();
        for (int i = 0; i < all.length; i++) {
            for (Object k : all[i].keySet()) {
                if (k instanceof String && Provider.upper((String) k).equals(wanted)) {
                    return (String) all[i].get(k);
                }
            }
        }
        return null;
    }

    /** The names (upper case) of the algorithms of one engine type, aliases left out. */
    public static Set<String> getAlgorithms(String serviceName) {
        Set<String> names = new HashSet<String>();
        if (serviceName == null || serviceName.length() == 0 || serviceName.endsWith(".")) {
            return names;
        }
        String type = Provider.upper(serviceName) + ".";
        Provider[] all = getProviders();
        for (int i = 0; i < all.length; i++) {
            for (Object k : all[i].keySet()) {
                if (!(k instanceof String)) {
                    continue;
                }
                String key = Provider.upper((String) k);
                if (key.startsWith(type) && key.indexOf(' ') < 0 && key.length() > type.length()) {
                    names.add(key.substring(type.length()));
                }
            }
        }
        return Collections.unmodifiableSet(names);
    }

    /**
     * The providers that meet a criterion "Type.Algorithm" or "Type.Algorithm Attribute:Value";
     * null if none does.
     */
    public static Provider[] getProviders(String filter) {
        int colon = filter.indexOf(':');
        Map<String, String> m = new LinkedHashMap<String, String>();
        if (colon < 0) {
            m.put(filter, "");
        } else {
            m.put(filter.substring(0, colon), filter.substring(colon + 1));
        }
        return getProviders(m);
    }

    public static Provider[] getProviders(Map<String, String> filter) {
        Provider[] all = getProviders();
        if (filter == null || filter.isEmpty()) {
            return all;
        }
        List<Provider> matching = new ArrayList<Provider>();
        for (int i = 0; i < all.length; i++) {
            boolean ok = true;
            for (Iterator<Map.Entry<String, String>> it = filter.entrySet().iterator(); ok && it.hasNext();) {
                Map.Entry<String, String> e = it.next();
                ok = meets(all[i], e.getKey(), e.getValue());
            }
            if (ok) {
                matching.add(all[i]);
            }
        }
        return matching.isEmpty() ? null : matching.toArray(new Provider[matching.size()]);
    }

    private static boolean meets(Provider p, String key, String value) {
        String k = key.trim();
        int dot = k.indexOf('.');
        if (dot <= 0 || dot == k.length() - 1) {
            throw new InvalidParameterException("Invalid filter");
        }
        String type = k.substring(0, dot);
        String rest = k.substring(dot + 1);
        int space = rest.indexOf(' ');
        String algorithm = space < 0 ? rest : rest.substring(0, space);
        String attribute = space < 0 ? null : rest.substring(space + 1).trim();
        if (attribute != null && attribute.length() == 0) {
            throw new InvalidParameterException("Invalid filter");
        }
        Provider.Service s = p.getService(type, algorithm);
        if (s == null) {
            return false;
        }
        if (attribute == null) {
            if (value != null && value.trim().length() > 0) {
                throw new InvalidParameterException("Invalid filter");
            }
            return true;
        }
        String have = s.getAttribute(attribute);
        if (have == null) {
            return false;
        }
        String want = value == null ? "" : value.trim();
        if (attribute.equalsIgnoreCase("KeySize")) {
            try {
                return Integer.parseInt(want) <= Integer.parseInt(have.trim());
            } catch (NumberFormatException e) {
                return false;
            }
        }
        return have.trim().equalsIgnoreCase(want);
    }
}
