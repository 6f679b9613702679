import Kovanta

PlaceholderPage {
    title: "Dashboard"
}
