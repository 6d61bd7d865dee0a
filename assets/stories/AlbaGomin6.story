page backdrop=story/backdrops/laboratory speaker=Alba05 term=Story_AlbaGomin6_1
  figure worker6 determined x=-100 y=-175 scale=0.9
  prop antiques/antique11 x=90 y=-178 scale=1.3
  prop story/props/sparkles x=170 y=-10 scale=0.6

page backdrop=story/backdrops/gloom speaker=Alba05 term=Story_AlbaGomin6_2
  figure worker6 cry x=0 y=-345 scale=1.95

page backdrop=story/backdrops/snow speaker=Name_Drovik term=Story_AlbaGomin6_3
  figure drovik1 love x=-80 y=-175 scale=0.9
  prop antiques/antique11 x=50 y=-182 scale=0.8
  figure worker6 shocked x=150 y=-175 scale=0.8 flip
