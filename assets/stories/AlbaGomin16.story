page backdrop=story/backdrops/classroom speaker=Alba15 term=Story_AlbaGomin16_1
  prop story/props/books x=-150 y=-178 scale=1.2
  prop story/props/books x=150 y=-178
  prop story/props/books x=150 y=-62 scale=0.9
  figure worker16 sleepy x=0 y=-175 scale=0.9

page backdrop=story/backdrops/gloom speaker=Alba15 term=Story_AlbaGomin16_2
  figure worker16 worried x=0 y=-345 scale=1.95

page backdrop=story/backdrops/street speaker=Name_Drovik term=Story_AlbaGomin16_3
  figure drovik1 happy x=-120 y=-175 scale=0.9
  figure worker16 smile x=130 y=-175 scale=0.9 flip
