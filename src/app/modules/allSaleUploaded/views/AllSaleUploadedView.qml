import Kovanta

PlaceholderPage {
    title: "Sale Report"
}
