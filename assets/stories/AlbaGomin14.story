page backdrop=story/backdrops/links speaker=Alba13 term=Story_AlbaGomin14_1
  figure worker14 sad x=-50 y=-175 scale=0.85

page backdrop=story/backdrops/gloom speaker=Alba13 term=Story_AlbaGomin14_2
  figure worker14 cry x=100 y=-240 scale=1.3 flip
  figure drovik1 blink x=-145 y=-175 scale=0.8

page backdrop=story/backdrops/burst speaker=Name_Drovik term=Story_AlbaGomin14_3
  figure drovik1 shocked x=0 y=-345 scale=1.95
